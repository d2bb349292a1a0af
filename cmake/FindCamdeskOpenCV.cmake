# Debian ships OpenCV's CMake package only with the full libopencv-dev; the four
# module packages we install carry headers and libraries, which is all we need.
find_path(CamdeskOpenCV_INCLUDE_DIR opencv2/core.hpp PATH_SUFFIXES opencv4)

set(_modules core imgproc imgcodecs videoio)
set(_vars CamdeskOpenCV_INCLUDE_DIR)
foreach(module ${_modules})
    find_library(CamdeskOpenCV_${module}_LIBRARY opencv_${module})
    list(APPEND _vars CamdeskOpenCV_${module}_LIBRARY)
endforeach()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(CamdeskOpenCV REQUIRED_VARS ${_vars})

if(CamdeskOpenCV_FOUND)
    foreach(module ${_modules})
        if(NOT TARGET OpenCV::${module})
            add_library(OpenCV::${module} UNKNOWN IMPORTED)
            set_target_properties(OpenCV::${module} PROPERTIES
                IMPORTED_LOCATION ${CamdeskOpenCV_${module}_LIBRARY}
                INTERFACE_INCLUDE_DIRECTORIES ${CamdeskOpenCV_INCLUDE_DIR})
        endif()
    endforeach()
endif()
