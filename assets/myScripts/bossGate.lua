-- On the sliding door out of an arena. It keeps no state, but a dead boss stays dead, so this is right after a load too.
function onStart()
    waitUntil(function() return not getObjectFromName("boss") end)
    switchObject(self:getName())
end
