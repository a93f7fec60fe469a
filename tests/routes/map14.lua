require "moves"

stretch(function()
    drawPistol()
    runTo(14.5)
end)

stretch(function()
    runTo(26)
    kill("boss", function(boss)
        hop(me().onFloor, true)
    end, 180)
    leaveArena(54.5)
end)

stretch(function() leaveBy("exit") end)
