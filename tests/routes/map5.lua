require "moves"

local LEFT, RIGHT = 58, 67 -- his places between the leaps; the left one clear of the touch stick
local MIDDLE = (LEFT + RIGHT) / 2
local LEFT_WALL, RIGHT_WALL = 52.3, 70.7
local TOO_CLOSE = 4 -- metres between him and the mech within which he cannot run under its leap
local ROOM_TO_BACK_OFF = 2
local LEDGE, LEDGE_RIM, LEDGE_TOP = 52.5, 55.3, 6 -- the health's ledge over the gate; he jumps up past its rim
local HEAL_BELOW = 60
local DOOR = 48
local WAKE = 63.5 -- past the trigger that wakes the mech

local home = LEFT -- where he stands between the mech's leaps

-- The beetle paces the rock bench past the chest. He waits on the floor before the bench and jumps up as it nears
-- the far end, so that it turns back into his fire.
local BENCH_FOOT, BENCH_END = 24, 28
local function beetleNearsTheFarEnd()
    local beetle = find("SimplePatroller")
    return not beetle or beetle.vx > 0 and beetle.x > BENCH_END
end

stretch(function()
    openChest(15.5)
    runTo(BENCH_FOOT - 3)
    waitUntil(beetleNearsTheFarEnd)
    fightTo(36.5)
end)

local function healthOnTheLedge()
    for _, item in ipairs(objects("HPItem")) do
        if item.enabled and not item.dead and math.abs(item.x - LEDGE) < 2 and item.y > LEDGE_TOP then return true end
    end
    return false
end

-- Up to the ledge over the gate and straight back down, while the mech stands away from it: should it leap
-- meanwhile, it comes down where he was.
local function fetchHealth()
    key("shoot", false)
    runTo(LEDGE_RIM)
    doubleJumpTo(function() return me().y > LEDGE_TOP + 0.4 and LEDGE or LEDGE_RIM end)
    home = LEFT
    runTo(home)
end

-- It lands where he stood when it leapt. From afar he runs under its arc to the other side; when it stands too
-- close to pass, he backs off the other way, as far as the wall lets him. Between leaps he holds his place against
-- the knocks of its shots, out from under the ledge, whose underside would cut its leap short on top of him.
local function dodge(mech)
    local gap = mech.x - me().x
    if mech.vy > 6 then
        local away = gap > 0 and LEFT_WALL or RIGHT_WALL
        local blocked = math.abs(gap) < TOO_CLOSE and math.abs(away - me().x) > ROOM_TO_BACK_OFF
        home = blocked and away or (me().x < MIDDLE and RIGHT or LEFT)
        return runTo(home)
    end
    local clearOfTheLedge = math.abs(mech.x - LEDGE_RIM) > TOO_CLOSE
    if math.abs(mech.vy) < 0.1 and clearOfTheLedge and me().life < HEAL_BELOW and healthOnTheLedge() then
        return fetchHealth()
    end
    local inTheWay = (mech.x - me().x) * (mech.x - home) < 0 or math.abs(home - mech.x) < TOO_CLOSE
    if me().onFloor and math.abs(home - me().x) > 1 and not inTheWay then return runTo(home) end
    local shot = find("SinusoidalBullet")
    hop(shot and me().onFloor and math.abs(shot.x - me().x) < 2 and shot.y < me().y + 1, true)
end

stretch(function()
    runTo(DOOR)
    runTo(WAKE)
    kill("boss", dodge, 120)
    leaveArena(98.5)
end)

stretch(function() leaveBy("exit") end)
