-- On a trigger inside an arena: shows the player the "boss" and wakes it.
local PAN_SECONDS = 1.2

local begun = false

local function boss() return getObjectFromName("boss") end

function onPlayerEnter()
    if begun or not boss() then return end
    begun = true
    cutscene(function()
        local x, y = GameObjectBridge:new(getPlayerId()):getPos()
        local bossX, bossY = boss():getPos()
        boss():setEnable(true)
        panCamera(x, y, bossX, bossY, PAN_SECONDS)
        shakeScreen(0.6)
        waitSeconds(1)
        panCamera(bossX, bossY, x, y, PAN_SECONDS / 2)
    end)
    followPlayer()
    waitUntil(function() return not boss() end)
    fadeOutAndStopBackgroundMusic()
end
