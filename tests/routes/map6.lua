require "moves"

-- He keeps what he came with: the pause menu remembers its button, so the pistol is drawn once, past the yeti.
stretch(function()
    -- by the health, up the snow ledge and over the valley on the ice bridge, above its penguin
    fightTo(20.3)
    jumpOnto(22)
    runTo(23.5)
    doubleJumpTo(27.5)
    runTo(40.5)
end)

stretch(function()
    for _, hop in ipairs({{44.5, 47.7}, {49.5, 52.7}, {54.5, 57.7}, {59.5, 62.7}, {64.5, 67.8}}) do
        runTo(hop[1])
        jumpTo(hop[2])
    end
    runTo(69.5)
end)

stretch(function()
    repeatUntil(function() return me().y > 16 end, function() steer(75) end)
    landAt(81.5)
    runTo(80.6)
end)

stretch(function()
    openChest(89.5)
    runTo(94.3)
    waitUntil(function() return not find("Yeti") or find("Yeti").x < 98.5 end)
    kill("Yeti")
    -- what it drops lands round him, and he takes it while the fire on the ground burns out
    wait(1.5)
    for _, drop in ipairs(objects("AmmoItem")) do
        if math.abs(drop.x - me().x) < 6 then runTo(drop.x) end
    end
    wait(6)
    drawPistol()
    -- over the snowy hump, by the health, to the checkpoint at the edge of the spikes
    runTo(118.5)
end)

stretch(function()
    -- up the rim's last step into the updraught, and along the high blocks over the chasm for their coins
    repeatUntil(function() return me().y > 21 end, function()
        steer(119.9)
        hop(me().onFloor, true)
    end)
    jumpTo(122.5)
    for _, x in ipairs({126.5, 130.5, 134.5, 138.5, 142.5}) do doubleJumpTo(x) end
    -- down to the health on the far rim, and up the icy ledges onto the roof of the hut, for its coins
    runTo(141)
    runTo(144.5)
    jumpTo(146.5)
    runTo(147.2)
    jumpTo(149.5)
    runTo(150.3)
    jumpTo(154.5)
    runTo(161.5)
    runTo(154.5)
    -- back along the floor for the penguin, before it follows him in
    fightTo(147)
    leaveBy("exit")
end)
