"""The 2D work: develops the renders, letters them, and draws what is flat."""
