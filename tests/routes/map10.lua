require "moves"

stretch(function()
    openChest(9.5)
    drawPistol()
    fightTo(44.5)
end)

stretch(function()
    fightTo(80.5)
    key("right", true)
    waitUntil(function() return me().x > 91 end)
    runTo(96.5)
end)

stretch(function()
    runTo(122)
    fightTo(132)
    leaveBy("exit")
end)
