# Builds the small host in HOST_SOURCE against the installed package, as an integrator builds one:
# a fresh configure that knows only the installation's prefix. The host's program goes into the
# installed module directory and is run there; it must load the plug-in and print the path the
# bar shows (EXPECTED).
#   cmake -DBUILD_DIR=<build tree> -DMODULE_SUBDIR=<module directory> -DWORK_DIR=<scratch>
#         -DHOST_SOURCE=<folder> -DEXPECTED=<file> -DGENERATOR=<generator>
#         -DMAKE_PROGRAM=<build tool> -DCXX_COMPILER=<compiler> -DBUILD_TYPE=<type>
#         -DHOST_FLAGS=<compile and link flags> -P BuildHost.cmake

cmake_minimum_required(VERSION 3.16)
include("${CMAKE_CURRENT_LIST_DIR}/InstallCommon.cmake")

fresh_work_dir()
# The host's tree: the plug-in with its package, and the sample as the host's own libraries,
# configuration and pictures.
set(root "${WORK_DIR}/host-tree")
install_build_tree("${root}")
install_build_tree("${root}" sample)

set(build "${WORK_DIR}/host-build")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${HOST_SOURCE}" -B "${build}" -G "${GENERATOR}"
            "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
            "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}" "-DCMAKE_CXX_FLAGS=${HOST_FLAGS}"
            "-DCMAKE_EXE_LINKER_FLAGS=${HOST_FLAGS}" "-DCMAKE_PREFIX_PATH=${root}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Configuring the host failed:\n${output}${errors}")
endif()
file(STRINGS "${build}/CMakeCache.txt" package_dir REGEX "^BreadcrumbNav_DIR:")
if(NOT package_dir STREQUAL "BreadcrumbNav_DIR:PATH=${root}/lib/cmake/BreadcrumbNav")
    message(FATAL_ERROR "The host found another package: ${package_dir}")
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" --build "${build}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Building the host failed:\n${output}${errors}")
endif()

set(module_dir "${root}/${MODULE_SUBDIR}")
set(host "${module_dir}/package-host")
if(NOT EXISTS "${host}")
    message(FATAL_ERROR "The host's program is not in the installed module directory ${module_dir}")
endif()
execute_process(COMMAND "${host}" treatment/sand-filters.svg WORKING_DIRECTORY "${module_dir}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The host exited with ${result}:\n${output}${errors}")
endif()
string(REPLACE "${module_dir}/" "<root>/<module>/" output "${output}")
file(READ "${EXPECTED}" expected)
if(NOT output STREQUAL expected)
    message(FATAL_ERROR "The host printed:\n${output}\nexpected:\n${expected}\n${errors}")
endif()
