/* A program of a shop integrator: converts a picture through the installed libvrnlogo, for the
 * two-ink printer (black and red) at 384 by 128 dots with error diffusion. */
#include <vrnlogo.h>

#include <stdio.h>

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: convert_picture SOURCE OUTPUT.bmp\n");
        return 2;
    }
    const uint32_t colours[2] = {0x00000000u, 0x000000FFu};
    ImgProcParams3 params = {0};
    params.width = 384;
    params.height = 128;
    params.inkCount = 2;
    params.colours = colours;
    params.method = 2;
    params.redLevel = params.greenLevel = params.blueLevel = 3;
    params.depth = 256;
    params.attachMode = 0;
    const int result = VRNLogoImgProc3(argv[1], &params, argv[2]);
    if (result != VRNLOGO_OK) {
        fprintf(stderr, "VRNLogoImgProc3: %d\n", result);
        return 1;
    }
    return 0;
}
