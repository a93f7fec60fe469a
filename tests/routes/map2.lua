require "moves"

stretch(function()
    runTo(14.5)
    jumpTo(18.6)
    runTo(19.6)
    jumpTo(23.6)
    runTo(30.5)
end)

local function passUnder(mine, x)
    driveTo(find(mine).x - 5, 3)
    waitUntil(function() return find(mine).y > 10 and find(mine).vy > 0 end)
    driveTo(x, 3)
end

stretch(function()
    runTo(38.6)
    board(40.5)
    passUnder("Mine0", 62)
    passUnder("Mine1", 88)
    tap("jump")
    runTo(102.5)
end)

stretch(function()
    fightTo(121.5)
    tap("action")
    openChest(133.5)
    drawPistol()
    leaveBy("exit")
end)
