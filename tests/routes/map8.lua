require "moves"

stretch(function()
    openChest(15.5)
    drawPistol()
    runTo(22.5)
end)

-- From the corner that the tank never reaches. He sways, so as not to be where its laser has marked.
local function sway()
    local phase = game().time % 1.6
    if phase < 0.7 then steer(phase < 0.35 and 27.4 or 30) else letGo() key("shoot", true) end
end

stretch(function()
    runTo(30)
    kill("boss", sway, 180)
    leaveArena(58.5)
end)

stretch(function() leaveBy("exit") end)
