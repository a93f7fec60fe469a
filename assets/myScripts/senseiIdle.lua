function onStart()
    bringToLife(self, "sensei")
end
