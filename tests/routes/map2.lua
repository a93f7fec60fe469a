require "moves"

stretch(function()
    runTo(14.5)
    jumpTo(18.6)
    runTo(19.6)
    jumpTo(23.6)
    runTo(38.5) -- past the boat talk to the checkpoint by the boat
end)

local function passUnder(mine, x)
    driveTo(find(mine).x - 5, 3)
    waitUntil(function() return find(mine).y > 9 and find(mine).vy > 0 end)
    driveTo(x, 3)
end

stretch(function()
    board(40.5)
    passUnder("Mine0", 62)
    passUnder("Mine1", 78)
    passUnder("Mine2", 88)
    tap("jump")
    runTo(102.5)
end)

-- The high road: the beams up to the lock-up's roof, the store behind its false wall, and the hatch down to her.
stretch(function()
    kill("JumperEnemy")
    jumpTo(105)
    jumpTo(107.8)
    jumpTo(110.6)
    jumpTo(114.6)
    jumpTo(120.5)
    runTo(127)
    jumpTo(130.5)
    runTo(134.4)
    runTo(128.6)
    openChest(133.5)
    drawPistol()
    leaveBy("exit")
end)
