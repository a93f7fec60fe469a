-- On the open sliding door into an arena: it is shut just while the player is inside with a living boss, so that he
-- can never be locked out.
local CLEAR_OF_THE_DOOR = 2.5

local function boss() return getObjectFromName("boss") or getObjectFromName("Professor") end

local function depth()
    return (GameObjectBridge:new(getPlayerId()):getPos() or math.huge) - self:getPos()
end

function onStart()
    while boss() do
        waitUntil(function() return depth() > CLEAR_OF_THE_DOOR end)
        switchObject(self:getName())
        waitUntil(function() return not boss() or depth() < 0 end)
        switchObject(self:getName())
    end
end
