require "moves"

local function platform() return find("MovablePlatform") end

stretch(function()
    openChest(8.5)
    drawPistol()
    runTo(12.3)
    waitUntil(function() return platform().x < 15.2 and platform().vx <= 0 end)
    runTo(function() return platform().x end)
    repeatUntil(function() return platform().x > 26 end, function() steer(platform().x) end)
    jumpTo(29.5)
    runTo(31.5)
end)

local function leapPast(fireBall, from, to)
    runTo(from)
    waitUntil(function() return objects(fireBall)[1].y > 6 end)
    waitUntil(function() return objects(fireBall)[1].y < 5 end)
    doubleJumpTo(to)
end

stretch(function()
    leapPast("FireBall0", 39.2, 45.8)
    leapPast("FireBall1", 51.2, 57.8)
    runTo(60.5)
end)

stretch(function()
    runTo(64.8)
    waitUntil(function() return math.sin(find("Hammer").angle) > 0.9 end)
    runTo(88.5)
end)

stretch(function()
    runTo(97.5)
    for step = 1, 9 do
        runTo(step % 2 == 1 and 96.5 or 97.3)
        jumpTo(step % 2 == 1 and 97.6 or 96.3)
    end
    runTo(100)
    jumpTo(102)
    runTo(103.5)
end)

stretch(function() leaveBy("exit") end)
