require "moves"

stretch(function()
    openChest(9.5)
    drawPistol()
    use(21.5) -- the fuse box: the floodlights go out
    fightTo(71.5)
end)

stretch(function()
    runTo(72.2)
    jumpOnto(74.5)
    doubleJumpTo(80.5)
    fightTo(96)
    key("right", true)
    waitUntil(function() return me().x > 102 end)
    runTo(110.5)
end)

stretch(function()
    fightTo(146)
    leaveBy("exit")
end)
