// Linked with every object of one layer's library and with nothing but the
// layers below it: a call from the layer to one above it, or from one window
// to another, leaves a symbol undefined and the link fails.
int main() {
    return 0;
}
