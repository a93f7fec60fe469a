function onStart()
    bringToLife(self, "guard")
    self:setFlipped(true)
end

function onPlayerEnter()
    if once("keepExplained") then talk(self, "keep.warning", "keep.presses") end
end
