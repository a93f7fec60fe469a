function onStart()
    self:setAnimation("tinkerer_idle", true)
end
