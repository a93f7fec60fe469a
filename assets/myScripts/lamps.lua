-- A switch that lights the lamps named lamp1, lamp2 and so on, one after another, the first time it is pressed.
local SECONDS_BETWEEN_LAMPS = 0.3

local lit = false

function onUse()
    if lit then return end
    lit = true
    local number = 1
    while getObjectFromName("lamp" .. number) do
        switchObject("lamp" .. number)
        number = number + 1
        waitSeconds(SECONDS_BETWEEN_LAMPS)
    end
end
