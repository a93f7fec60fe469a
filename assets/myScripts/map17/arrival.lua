-- The ninja has come up with the rocket.
function onPlayerEnter()
    if once("rocketFlown") then cinematic(cinematicType.rocket) end
end
