extends Node2D

# Says when the first frame has been drawn, as the game's "first frame on screen" line does.
func _ready():
	VisualServer.connect("frame_post_draw", self, "_on_first_frame", [], CONNECT_ONESHOT)

func _on_first_frame():
	printerr("peer: first frame on screen %d ms after start" % OS.get_ticks_msec())
