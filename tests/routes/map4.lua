require "moves"

-- The high road: up from the chest, over both lakes on the platforms that crumble, through the pillar's tunnel.
stretch(function()
    openChest(8.5)
    drawPistol()
    for _, x in ipairs({5, 2.5, 6.5, 10.5}) do jumpTo(x) end
    runTo(12.5)
    for _, x in ipairs({16, 21, 26, 30.5}) do jumpTo(x) end
    runTo(36.5)
end)

stretch(function()
    runTo(38.8)
    for _, x in ipairs({41.5, 46.5, 51.5, 56, 61}) do jumpTo(x) end
    runTo(63.5)
    runTo(61.5)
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
