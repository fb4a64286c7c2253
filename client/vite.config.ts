import { defineConfig } from 'vitest/config';
import react from '@vitejs/plugin-react';
import { fileURLToPath } from 'node:url';

const outDir = fileURLToPath(new URL('../assets/quarnel-platform/dist', import.meta.url));

export default defineConfig({
  // Every asset reference is absolute under /platform/, which is where the host mounts the client.
  base: '/platform/',
  plugins: [react()],
  build: {
    outDir,
    emptyOutDir: true,
    // Classroom PCs run Chromium 109 era browsers.
    target: 'chrome109',
    cssTarget: 'chrome109',
    chunkSizeWarningLimit: 1500,
    rollupOptions: {
      output: {
        // Shared libraries in chunks of their own: fetched together with the
        // first page, and a page change never re-downloads them. Groups with a
        // higher priority take their modules first.
        codeSplitting: {
          groups: [
            { name: 'react', priority: 3, test: /[\\/]node_modules[\\/](react|react-dom|scheduler|react-router|react-router-dom|@remix-run)[\\/]/ },
            { name: 'motion', priority: 3, test: /[\\/]node_modules[\\/](framer-motion|motion-dom|motion-utils)[\\/]/ },
            // The icons in one chunk, not one request per icon a page shares with another.
            { name: 'icons', priority: 3, test: /[\\/]node_modules[\\/]lucide-react[\\/]/ },
            // Small helpers the shell and most pages share, in one chunk rather than a request each;
            // not the first-paint signal, which the entry reads before any chunk has loaded.
            { name: 'common', priority: 1, test: /[\\/]client[\\/](lib[\\/](?!firstPaint\.)[^\\/]+|data[\\/](studyStore|catalogue|exhibitions))\.tsx?$/ },
          ],
        },
      },
    },
  },
  test: {
    environment: 'jsdom',
    globals: true,
    setupFiles: ['./test/setup.ts'],
    include: ['**/*.test.{ts,tsx}'],
    exclude: ['node_modules/**'],
    css: false,
  },
});
