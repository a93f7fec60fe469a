require "moves"

stretch(function()
    drawPistol()
    runTo(16)
    jumpTo(19.5)
    for number, x in ipairs({21.8, 26.8, 31.8}) do
        runTo(x)
        waitForMasherToRise("Masher" .. number - 1)
    end
    runTo(49.5)
end)

stretch(function()
    runTo(52)
    waitUntil(function() return find("liftSaw").y > 7 and find("liftSaw").vy > 0 end)
    jumpTo(56) -- up onto the saw bed, behind the rising saw
    waitUntil(function() return find("floorSaw").x < 60 and find("floorSaw").vx < 0 end)
    doubleJumpTo(63)
    runTo(71)
    waitForBeamToEnd("LaserBeam0")
    runTo(75.5)
    waitForBeamToEnd("LaserBeam1")
    openChest(88.5)
    runTo(96.5)
end)

stretch(function()
    runTo(100)
    jumpTo(103)
    fightTo(132)
    leaveBy("exit")
end)
