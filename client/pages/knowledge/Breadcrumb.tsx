import { Fragment } from 'react';
import { Link } from 'react-router-dom';
import { ChevronRight } from 'lucide-react';

export interface Crumb {
  label: string;
  to?: string;
}

interface BreadcrumbProps {
  items: readonly Crumb[];
  /** Class names for links and plain items, and for the separators. */
  linkClass: string;
  currentClass: string;
  separatorClass: string;
}

/** Path of links to the page; the last item is the current page. */
export default function Breadcrumb({ items, linkClass, currentClass, separatorClass }: BreadcrumbProps) {
  return (
    <nav aria-label="面包屑">
      <ol className="flex flex-wrap items-center gap-1 text-sm">
        {items.map((item, i) => {
          const last = i === items.length - 1;
          return (
            <Fragment key={`${i}-${item.label}`}>
              {i > 0 ? (
                <li aria-hidden="true" className={separatorClass}>
                  <ChevronRight className="h-3.5 w-3.5" />
                </li>
              ) : null}
              <li className="min-w-0">
                {item.to && !last ? (
                  <Link to={item.to} className={`rounded transition-colors ${linkClass}`}>
                    {item.label}
                  </Link>
                ) : (
                  <span className={currentClass} aria-current={last ? 'page' : undefined}>
                    {item.label}
                  </span>
                )}
              </li>
            </Fragment>
          );
        })}
      </ol>
    </nav>
  );
}
