function onStart()
    self:setAnimation("sensei_idle", true)
end
