function onStart()
    bringToLife(self, "tinkerer")
end
