function onStart()
    bringToLife(self, "tinkerer")
    self:setFlipped(true)
end

function onPlayerEnter()
    if once("saucerExplained") then talk(self, "saucer.gift", "saucer.beam") end
end
