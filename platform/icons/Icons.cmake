# The program's icon at the sizes desktops and installers show it: drawn
# pixel by pixel for 16, 24 and 48, the window's own 32 x 32 (ui/Tirelon.xpm),
# and a scalable drawing, rendered by rsvg-convert for the larger sizes.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(TIRELON_ICON_SCALABLE ${CMAKE_CURRENT_LIST_DIR}/Tirelon.svg)
set(TIRELON_ICON_DRAWN_SIZES 16 24 32 48)

# The picture drawn for one of TIRELON_ICON_DRAWN_SIZES, into <variable>.
function(tirelon_icon_drawn size variable)
  if(size EQUAL 32)
    set(${variable} ${PROJECT_SOURCE_DIR}/ui/Tirelon.xpm PARENT_SCOPE)
  else()
    set(${variable} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Tirelon-${size}.xpm PARENT_SCOPE)
  endif()
endfunction()

# Renders the scalable drawing as a PNG of size x size pixels.
function(tirelon_icon_rendered size output)
  get_filename_component(folder ${output} DIRECTORY)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${output} ${TIRELON_ICON_SCALABLE}
    DEPENDS ${TIRELON_ICON_SCALABLE}
    VERBATIM)
endfunction()

# Renders the installer's welcome picture, the drawing under water, as a PNG
# of the 164 x 314 pixels its pages show.
function(tirelon_welcome_rendered output)
  set(picture ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Welcome.svg)
  get_filename_component(folder ${output} DIRECTORY)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${RSVG_CONVERT} --output ${output} ${picture}
    DEPENDS ${picture} ${TIRELON_ICON_SCALABLE}
    VERBATIM)
endfunction()
