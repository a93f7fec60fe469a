require "moves"

local LIFT_FLOOR = 5.4 -- where he stands on the lift at the foot of the shaft

stretch(function()
    openChest(11.5)
    drawPistol()
    fightTo(39.5)
end)

-- The lift down the shaft, then the bricks at the foot of it.
stretch(function()
    use(41.5)
    runTo(43.5)
    waitUntil(function() return me().y < LIFT_FLOOR and me().onFloor end, 20)
    fightTo(57.5)
end)

-- Over the lava: the slabs give way, the beams hold.
stretch(function()
    fightTo(63)
    jumpTo(65)
    runTo(67.5)
    jumpTo(70.5)
    runTo(71.4)
    jumpTo(75)
    runTo(76.3)
    jumpTo(82)
    runTo(81.5)
end)

-- The dark gallery: the switch by the lantern lights its lamps, the slime on the stage comes down in halves and
-- quarters, and from the stage the beams climb to the exit.
stretch(function()
    use(86)
    fightTo(91)
    kill("Slime")
    runTo(93)
    jumpTo(96)
    runTo(98.5)
    jumpTo(101)
    runTo(100.5)
    jumpTo(105)
    runTo(104.5)
    jumpTo(109.5)
    leaveBy("exit")
end)
