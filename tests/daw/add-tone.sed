# Edits into a session file what Ardour's scripts cannot make without its window: a range to bounce, one second
# long, and on the track a region that plays tone.wav from the session's audio folder.

s|<Locations/>|<Locations>\
<Location id="9000" name="session" start="0" end="48000" flags="IsSessionRange" locked="0"/>\
</Locations>|

s|<Sources/>|<Sources>\
<Source id="9001" name="tone.wav" type="audio" flags="" channel="0"/>\
<Source id="9002" name="tone.wav" type="audio" flags="" channel="1"/>\
</Sources>|

s|\(<Playlist .*\)/>|\1>\
<Region id="9003" name="tone" type="audio" start="0" position="0" length="52800" fade-in-active="0" channels="2"\
        source-0="9001" source-1="9002" master-source-0="9001" master-source-1="9002"/>\
</Playlist>|
