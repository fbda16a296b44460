# Sourced by the measuring tools. start_virtual_display starts an Xvfb of the canvas's size
# (1080x1920) on a display number picked at random, sets `xvfb` to its process, and exports what
# puts the game there: SDL's software renderer, no sound. The caller's exit trap stops it.
start_virtual_display() {
    local display=":$((90 + RANDOM % 400))"
    Xvfb "$display" -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY="$display" SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software FS_RENDERER=software
    sleep 1
}
