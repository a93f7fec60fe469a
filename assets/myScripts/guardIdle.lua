function onStart()
    self:setAnimation("guard_idle", true)
end
