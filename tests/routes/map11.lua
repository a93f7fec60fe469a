require "moves"

local WAKE = 43.5 -- past the trigger that wakes the mega-bot

stretch(function()
    drawPistol()
    runTo(28.5)
end)

stretch(function()
    runTo(WAKE)
    runTo(35)
    jumpTo(35) -- up here the beam passes under him
    kill("boss", keepOffTheMark(38.5, 35), 180)
    leaveArena(67.5)
end)

-- Over the spikes, then the countdown: against the belts, up the ramps, over the gallery's spikes to the door.
stretch(function()
    runTo(74.5)
    doubleJumpTo(80.5)
    runTo(118.3)
    jumpTo(121.7)
    leaveBy("exit")
end)
