// The browser tests follow the client's lint rules, with the client's packages:
// run `npm run lint` here after the client's `npm ci`.
export { default } from '../client/eslint.config.js';
