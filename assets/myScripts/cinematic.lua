-- On a trigger that is named after a cinematic: plays it, once in a campaign.
function onPlayerEnter()
    if once(self:getName()) then cinematic(cinematicType[self:getName()]) end
end
