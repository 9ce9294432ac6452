# The image control and the canvases that draw on it.
target_sources(platform_qt PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/Image.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Image.h
    ${CMAKE_CURRENT_LIST_DIR}/QtCanvas.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QtCanvas.h
)

# The recording canvas needs no Qt; tests and fuzz targets use it without a display.
target_sources(platform_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/RecordingCanvas.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecordingCanvas.h
)
