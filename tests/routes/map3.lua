require "moves"

local LIFT_FLOOR = 5.4 -- where he stands on the lift at the foot of the shaft

stretch(function()
    openChest(11.5)
    drawPistol()
    fightTo(39.5)
end)

-- The lift down the shaft, then the bricks at the foot of it.
stretch(function()
    use(41.5)
    runTo(43.5)
    waitUntil(function() return me().y < LIFT_FLOOR and me().onFloor end, 20)
    fightTo(57.5)
end)

-- Over the lava: the slabs give way, the beams hold.
stretch(function()
    fightTo(63)
    jumpTo(65)
    runTo(67.5)
    jumpTo(70.5)
    runTo(71.4)
    jumpTo(75)
    runTo(76.3)
    jumpTo(82)
    runTo(81.5)
end)

-- The dark gallery: the switch by the lantern lights its lamps. From the perch he shoots the slime on the stage across
-- the gap, shoots a bat that comes down on him, and goes down after the pieces that settle on the floor; then he
-- passes under the drip in the gap and under the stage, through the foot of its pillar, to the beams that climb to
-- the exit, shooting on the way the bat that roosts under the first of them, if a shot at the stage has not found it.
local PERCH = 89.3 -- on the perch, clear of the drip on its edge
local RUN_UP = 85.9 -- far enough from the perch to rise above it on the way
local HIGH = 6 -- above this, on the perch or the stage
local FLOOR = {85.5, 107} -- between the gallery's mouth and the bricks
local SHOOTING_DISTANCE = 4
local BITING_DISTANCE = 2 -- of a bat that has come down on him
local SETTLED = 0.1 -- m/s up or down, of a slime between hops
local OUT_OF_REACH = 12 -- above this, a piece is on the climb to the exit
local AWAY_FRAMES = 180 -- three seconds
local FIGHT_SECONDS = 90
local GAP_DRIP = 92.5
local CLOSE = 0.5
local DRIP_LANDING = 5 -- lower than this, the drip is about to land and form again
local CLIMB_BAT = 105.7 -- its roost, under the first beam of the climb
local CLIMB_FOOT = 101 -- out from under the stage, and in range of it

local function climbToPerch()
    runTo(RUN_UP)
    jumpTo(PERCH)
end

-- He shoots only along his own level: up on the perch while the slime holds the stage, and on the floor within
-- range of what has settled there.
local function keepLevelWith(slime)
    if math.abs(slime.vy) > SETTLED then return end
    local high, far = slime.y > HIGH, math.abs(slime.x - me().x) > SHOOTING_DISTANCE
    if high == (me().y > HIGH) and (high or not far) then return end
    key("shoot", false)
    if high then return climbToPerch() end
    local side = slime.x > me().x and -1 or 1
    runTo(math.max(FLOOR[1], math.min(FLOOR[2], slime.x + side * SHOOTING_DISTANCE)))
end

local function batAtHand()
    local bat = find("Bat")
    if bat and math.abs(bat.x - me().x) < BITING_DISTANCE and math.abs(bat.y - me().y) < 1 then return bat end
end

-- Until every piece is dead, or has stayed out of reach on the climb for a while.
local function clearTheStage()
    local framesAway = 0
    local function done()
        local slime = find("Slime")
        framesAway = slime and slime.y > OUT_OF_REACH and framesAway + 1 or 0
        return not slime or framesAway > AWAY_FRAMES
    end
    repeatUntil(done, function()
        local bat = batAtHand()
        face((bat or find("Slime")).x)
        key("shoot", true)
        if not bat then keepLevelWith(find("Slime")) end
    end, FIGHT_SECONDS)
    key("shoot", false)
end

-- He goes under the drip in the gap while it forms again.
local function waitForDrip(x)
    local function drip()
        for _, drop in ipairs(objects("GreenDrop")) do
            if math.abs(drop.x - x) < CLOSE then return drop end
        end
    end
    waitUntil(function()
        local drop = drip()
        return drop and drop.y < DRIP_LANDING
    end)
end

local function shootTheClimbsBat()
    for _, bat in ipairs(objects("Bat")) do
        if math.abs(bat.x - CLIMB_BAT) < CLOSE and not bat.dead then
            runTo(CLIMB_FOOT)
            return kill(bat.name)
        end
    end
end

stretch(function()
    use(86)
    climbToPerch()
    clearTheStage()
    runTo(91.5)
    waitForDrip(GAP_DRIP)
    shootTheClimbsBat()
    runTo(103)
    jumpTo(106)
    runTo(106.5)
    jumpTo(102)
    runTo(101.5)
    jumpTo(105)
    runTo(104.5)
    jumpTo(109.5)
    leaveBy("exit")
end)
