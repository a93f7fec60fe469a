function onStart()
    bringToLife(self, "guard")
end
