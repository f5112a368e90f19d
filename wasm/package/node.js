// The package for Node's ES modules: the CommonJS entry's, so that a program
// that both imports and requires it meets one set of classes.
import punctavo from './index.cjs';

export const { load, PunctavoError, FontNotFoundError, FontFileError, TooLargeError } = punctavo;
export default punctavo;
