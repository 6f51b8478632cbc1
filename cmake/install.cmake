# `cmake --install build --prefix DIR` gives a game that finds its content relative to its own program.
# The content goes under games/, apart from the player's save folder, which is share/tusk-and-tower
# itself when DIR is ~/.local.
set(data share/games/tusk-and-tower)
install(TARGETS tusk-and-tower DESTINATION bin)
install(DIRECTORY content DESTINATION ${data} PATTERN art EXCLUDE PATTERN scores EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/baked DESTINATION ${data})
install(FILES packaging/tusk-and-tower.desktop DESTINATION share/applications)
install(FILES content/art/app/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tusk-and-tower.svg)
