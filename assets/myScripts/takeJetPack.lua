-- It would carry the player over every later level.
function onPlayerEnter()
    local jetPack = getObjectFromName("Jet pack")
    if not jetPack then return end
    spellEffect(jetPack:getPos())
    jetPack:destroyObject()
end
