-- Saves a session whose one track has the plug-in on it.
-- usage: ardour7-lua make-session.lua FOLDER [NAME=POSITION]...     a parameter's position runs from 0 to 1

local api = ARDOUR.LuaAPI

local function add_track(session)
    local tracks = session:new_audio_track(2, 2, nil, 1, "Tape", ARDOUR.PresentationInfo.max_order,
                                           ARDOUR.TrackMode.Normal, false)
    return tracks:front()
end

local function insert(track, processor)
    assert(not processor:isnil(), "Ardour cannot make the plug-in")
    assert(track:add_processor_by_index(processor, -1, nil, true) == 0, "Ardour cannot insert the plug-in")
    return processor
end

local function set(processor, name, position)
    local plugin = processor:to_insert():plugin(0)

    for index = 0, plugin:parameter_count() - 1 do
        if plugin:parameter_label(index) == name then
            return assert(api.set_processor_param(processor, index, position), "Ardour cannot set " .. name)
        end
    end

    error("Ardour sees no parameter named " .. name)
end

AudioEngine:set_backend("None (Dummy)", "", "")
local session = assert(create_session(arg[1], "session", 48000))
local track = add_track(session)

local tape = insert(track, api.new_plugin(session, "Q570 KVT Tape", ARDOUR.PluginType.VST3, ""))

for index = 2, #arg do
    local name, position = arg[index]:match("(.*)=(.*)")
    set(tape, name, tonumber(position))
end

-- Ardour hands a change to a plug-in with the audio.
api.wait_for_process_callback(4, 20000)

session:save_state("")
close_session()
print("saved")
