-- The factory blows itself up behind the player. The countdown ends with the level.
-- A sure run from the trigger up the belts to the door takes about 10 s: the count leaves room for a slip or two,
-- and none for dawdling.
local SECONDS = 25
local SECONDS_BETWEEN_BLASTS = 1.3
local BEHIND = 4

function onPlayerEnter()
    local ninja = GameObjectBridge:new(getPlayerId())
    fadeInBackgroundMusic("bossTheme.mp3", true)
    startSelfdestruction(SECONDS)
    while ninja:getPos() do
        local x, y = ninja:getPos()
        createBigExplosion(x - BEHIND, y + 2)
        playSound("sounds/Explosion5.wav", false)
        shakeScreen(0.3)
        waitSeconds(SECONDS_BETWEEN_BLASTS)
    end
end
