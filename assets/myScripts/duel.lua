-- The last fight and the ending. The Professor vanishes from perch to perch and leaves a beetle at each.
local PERCHES = {"perch2", "perch1", "perch3", "perch1", "perch2", "perch3"}
local SECONDS_ON_A_PERCH = 4.5
local MOST_BEETLES = 2
local SAFE_DISTANCE = 3
-- Longer than a mission takes to show its results, which end it before the story does.
local SECONDS_BEFORE_THE_ENDING = 2.5

local beetles = {}

local function ninja() return GameObjectBridge:new(getPlayerId()) end

local function professor() return getObjectFromName("Professor") end

local function leaveBeetle(x, y)
    local ninjaX = ninja():getPos()
    if not ninjaX or math.abs(ninjaX - x) < SAFE_DISTANCE then return end
    for slot = 1, MOST_BEETLES do
        if not (beetles[slot] and beetles[slot]:getPos()) then
            beetles[slot] = createObject("SimplePatroller")
            return beetles[slot]:setPos(x, y)
        end
    end
end

local function vanishTo(perch)
    local fromX, fromY = professor():getPos()
    local x, y = getObjectFromName(perch):getPos()
    spellEffect(fromX, fromY)
    spellEffect(x, y)
    professor():setPos(x, y - 0.15)
    face(professor(), ninja())
    leaveBeetle(fromX, fromY)
end

local function fight()
    local turn = 0
    professor():setAnimation("professorLaugh", true)
    while professor() do
        vanishTo(PERCHES[turn % #PERCHES + 1])
        turn = turn + 1
        waitSignal("professorFell", SECONDS_ON_A_PERCH)
    end
end

local function disarm()
    for _, beetle in ipairs(beetles) do beetle:kill() end
    local cannon = getObjectFromName("TripleCannon0")
    if cannon then cannon:kill() end
    fadeOutAndStopBackgroundMusic()
end

local function celebrate()
    ninja():setPos(getObjectFromName("shrine"):getPos())
    waitSeconds(0.1)
    centerAtTarget()
    activeFadeInEffect(1.5)
    for _, name in ipairs({"Sensei", "Tinkerer", "Guard"}) do
        local friend = getObjectFromName(name)
        if friend then
            face(friend, ninja())
            friend:showEmoticon(emotions.happiness)
        end
    end
    confettiEffect()
    waitSeconds(2.5)
    talk(getObjectFromName("Sensei"), "home.rain")
    talk(getObjectFromName("Tinkerer"), "home.umbrella")
    jetEffect()
    waitSeconds(3)
end

function onPlayerEnter()
    if not professor() then return end
    cutscene(function()
        local x, y = ninja():getPos()
        local bossX, bossY = professor():getPos()
        face(professor(), ninja())
        panCamera(x, y, bossX, bossY, 1.2)
        talk(professor(), "duel.taunt")
        talk(ninja(), "duel.answer")
    end)
    followPlayer()
    fadeInBackgroundMusic("bossTheme.mp3", true)
    runProcess(function()
        waitUntil(function() return not professor() end)
        signal("professorFell")
    end)
    fight()
    disarm()
    waitSeconds(SECONDS_BEFORE_THE_ENDING)
    cutscene(function()
        talk(ninja(), "duel.double")
        cinematic(cinematicType.ufo)
        celebrate()
    end, {frozen = false})
    goToAboutMenu()
end
