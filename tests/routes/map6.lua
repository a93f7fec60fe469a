require "moves"

-- He keeps what he came with: the pause menu remembers its button, so the pistol is drawn once, past the yeti.
stretch(function() fightTo(40.5) end)

stretch(function()
    for _, hop in ipairs({{44.5, 47.7}, {49.5, 52.7}, {54.5, 57.7}, {59.5, 62.7}, {64.5, 67}}) do
        runTo(hop[1])
        jumpTo(hop[2])
    end
    runTo(69.5)
end)

stretch(function()
    repeatUntil(function() return me().y > 14.5 end, function() steer(77) end)
    landAt(81.5)
    runTo(80.6)
end)

stretch(function()
    openChest(89.5)
    runTo(94.3)
    waitUntil(function() return not find("Yeti") or find("Yeti").x < 98.5 end)
    kill("Yeti")
    wait(6)
    drawPistol()
    runTo(102.5)
end)

stretch(function()
    runTo(104.6)
    for _, x in ipairs({108.5, 112.5, 116.5, 120.5, 123.5}) do doubleJumpTo(x) end
    doubleJumpTo(127)
    fightTo(138)
    -- up the icy ledges onto the roof of the hut, for its coins, and down again to its door
    runTo(130.5)
    jumpTo(132.5)
    runTo(133.2)
    jumpTo(135.5)
    runTo(136.3)
    jumpTo(140.5)
    runTo(147.5)
    runTo(138)
    leaveBy("exit")
end)
