-- On the player, from the level after the one that gives him his pistol: he has it even when a level is played by
-- itself, and draws it when another weapon runs dry.
local WEAPONS = {"Pistol", "Twin pistols", "Shotgun", "Machine gun", "Grenade launcher", "Flame thrower", "Bazooka",
                 "Laser gun"}

function onStart()
    if not hasItemWithName("Pistol") then equipItemWithID(createObject("PistolWeapon"):getID()) end
end

function onUpdate()
    for _, weapon in ipairs(WEAPONS) do
        if hasItemEquippedWithName(weapon) then return end
    end
    equipItemWithName("Pistol", true)
end
