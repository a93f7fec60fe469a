require "moves"

local WAKE = 52.5 -- past the trigger that wakes the mega-bot

stretch(function()
    drawPistol()
    runTo(25.5)
end)

-- Up the step onto the press and down to the hall's gate.
stretch(function()
    runTo(25.5) -- under the step, also when he comes back to the checkpoint
    jumpOnto(26.5)
    jumpTo(30.5)
    runTo(WAKE)
    runTo(45)
    jumpTo(45) -- up here the beam passes under him
    kill("boss", keepOffTheMark(48.5, 45), 180)
    leaveArena(76.5)
end)

-- Over the spikes, then the countdown: against the belts, up the ramps, over the gallery's spikes to the door.
stretch(function()
    runTo(83.5)
    doubleJumpTo(89.5)
    runTo(127.3)
    jumpTo(130.7)
    leaveBy("exit")
end)
