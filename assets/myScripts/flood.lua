-- The lava follows the player up the shaft, and stops short of its top.
local RISE = 26
local SECONDS = 18

local rising = false

function onPlayerEnter()
    if rising or select(2, GameObjectBridge:new(getPlayerId()):getPos()) > RISE then return end
    rising = true
    shakeScreen(1.5)
    waitSeconds(1.5)
    setHeightOffsetForFluid("flood", RISE, SECONDS)
end
