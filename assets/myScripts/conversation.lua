-- On a trigger: plays a conversation, once in a campaign. The trigger's name is "TOPIC SPEAKER SPEAKER ...", a speaker
-- for each page; the pages are the texts "TOPIC.1", "TOPIC.2" and so on. "Ninja" is the player.
function onPlayerEnter()
    local topic, speakers = self:getName():match("(%S+) (.+)")
    if not once(topic) then return end
    local ninja = GameObjectBridge:new(getPlayerId())
    local page = 0
    setGameFrozen(true)
    for name in speakers:gmatch("%S+") do
        local speaker = name == "Ninja" and ninja or getObjectFromName(name)
        if speaker ~= ninja then face(speaker, ninja) end
        page = page + 1
        talk(speaker, topic .. "." .. page)
    end
    setGameFrozen(false)
end
