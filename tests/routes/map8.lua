require "moves"

-- A step aside from either place, so that a new mark never falls where the last one did.
local ASIDE = 0.3

-- For `kill`: shoots from the floor before the parapet while the tank drives or faces away, and climbs back behind it
-- while the tank stands facing him. A laser's mark on him sends him to the other side until the tank drives on.
local function fightFromParapet(front, behind)
    local seen, refuge = nil, nil
    return function(tank)
        local standing = math.abs(tank.vx) < 0.05
        if not standing then refuge = nil end
        if tank.markX ~= seen then
            seen = tank.markX
            if math.abs(seen - me().x) < 1.3 then
                refuge = seen > (front + behind) / 2 and behind - ASIDE or front + ASIDE
            end
        end
        local place = refuge or (standing and tank.flipped and behind or front)
        if math.abs(me().x - place) > 0.3 then
            key("shoot", false)
            runTo(place)
        end
    end
end

stretch(function()
    openChest(15.5)
    drawPistol()
    runTo(19.5)
end)

stretch(function()
    runTo(30)
    kill("boss", fightFromParapet(33.5, 29.5), 180)
    -- once the wreck has burnt out: up the ledge and over the beams above the tracks, for their coins
    leaveArena(31.6)
    jumpOnto(30)
    doubleJumpTo(34.5)
    runTo(35.5)
    jumpTo(41.5)
    runTo(42.5)
    runTo(68.5)
end)

-- Along the upper hall past its beetle, down the gap at its end, and back along the lower hall to the door.
stretch(function()
    fightTo(85.5)
    fightTo(69)
    leaveBy("exit")
end)
