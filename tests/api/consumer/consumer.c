/* A C program that draws a banner with the installed library. */
#include <stdio.h>
#include <string.h>

#include <punctavo/punctavo.h>

/* Opens a context, sets one option, draws "Hi" and writes the banner to standard output; a call
   that fails ends in fail(), which prints and frees the message and gives the exit code 1. */
static int fail(char *error) {
    fprintf(stderr, "%s\n", error != NULL ? error : "punctavo: call failed");
    punctavo_string_free(error);
    return 1;
}

int main(void) {
    punctavo_context *context = NULL;
    punctavo_options *options = NULL;
    char *error = NULL;
    if (punctavo_context_open(&context, &error) != PUNCTAVO_OK) return fail(error);
    if (punctavo_options_new(&options, &error) != PUNCTAVO_OK ||
        punctavo_options_set(options, "pixels", "full", &error) != PUNCTAVO_OK) {
        /* options may still be NULL here, when punctavo_options_new was the call that failed. */
        punctavo_context_close(context);
        punctavo_options_free(options);
        return fail(error);
    }
    char *art = NULL;
    size_t length = 0;
    const punctavo_status status = punctavo_draw_banner(context, "Hi", strlen("Hi"), options, &art, &length, &error);
    punctavo_options_free(options);
    punctavo_context_close(context);
    if (status != PUNCTAVO_OK) return fail(error);
    fwrite(art, 1, length, stdout);
    punctavo_string_free(art);
    return 0;
}
