# The string grid and the combo box of the forms, with their helpers, and the
# pixel font heights of form descriptions.
target_sources(platform_qt PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/CellTableModel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CellTableModel.h
    ${CMAKE_CURRENT_LIST_DIR}/ComboBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ComboBox.h
    ${CMAKE_CURRENT_LIST_DIR}/FontPixelHeight.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FontPixelHeight.h
    ${CMAKE_CURRENT_LIST_DIR}/StringGrid.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StringGrid.h
    ${CMAKE_CURRENT_LIST_DIR}/UpperCaseValidator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UpperCaseValidator.h
)
